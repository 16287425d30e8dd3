// libscaffold: writes a starting symbol file from a list of child names (see Scaffold.h).
//
//   libscaffold [--extends SYMBOL] [--frames N] [--out FILE] CHILD...
//
// Without --out the file goes to standard output. An existing file is never overwritten.
#include "Scaffold.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    Scaffold::Options options;
    std::string out;
    std::vector<std::string> children;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool hasValue = i + 1 < argc;
            if (arg == "--extends" && hasValue)
                options.extends = argv[++i];
            else if (arg == "--frames" && hasValue)
                options.frames = std::stoi(argv[++i]);
            else if (arg == "--out" && hasValue)
                out = argv[++i];
            else if (arg.rfind("--", 0) == 0)
                throw std::invalid_argument("unknown option " + arg);
            else
                children.push_back(arg);
        }
        const std::string text = Scaffold::write(children, options);
        if (out.empty()) {
            std::cout << text;
            return 0;
        }
        if (std::filesystem::exists(out)) throw std::invalid_argument(out + " exists; not overwritten");
        std::ofstream file(out, std::ios::binary);
        if (!(file << text)) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::cerr << "libscaffold: " << e.what()
                  << "\nusage: libscaffold [--extends SYMBOL] [--frames N] [--out FILE] CHILD...\n";
        return 2;
    }
    return 0;
}
