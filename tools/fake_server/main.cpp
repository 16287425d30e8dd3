// fake_server: runs the loopback stand-in of the game's API server until its input closes.
//
//   fake_server [--silent PATH]... [--status PATH CODE]... [--body PATH TEXT]...
//
// Prints the host to give the game as its server setting: game --server 127.0.0.1:PORT.
#include "fake_server/FakeServer.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: fake_server [--silent PATH]... [--status PATH CODE]... [--body PATH TEXT]...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    FakeServer server;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const int needs = flag == "--silent" ? 1 : (flag == "--status" || flag == "--body") ? 2 : 0;
        if (needs == 0 || i + needs >= argc) return usage();
        FakeServer::Switch change;
        const std::string path = argv[i + 1];
        if (flag == "--silent") change.silent = true;
        if (flag == "--status") change.status = std::atoi(argv[i + 2]);
        if (flag == "--body") change.body = argv[i + 2];
        if (change.status < 100 || change.status > 599) return usage();
        server.setSwitch(path, change);
        i += needs;
    }
    std::cout << server.host() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
