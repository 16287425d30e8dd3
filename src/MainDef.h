#pragma once
// What the application object takes from outside: the loop, the stage, the storage folders, the HTTP
// client, the audio backend, the wall clock and the platform's services. The desktop app passes the real
// sides (through GameSession), the test harness fakes. The game context keeps a copy as `def`.
#include "platform/Services.h"
#include "runtime/Loop.h"
#include "system/RequestSources.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class HttpClient;
}
namespace rt {
class AudioOut;
class Stage;
} // namespace rt
class SqlErrorPanel;

// Required: loop, stage, http, audio. No reference to the struct is kept.
struct MainDef {
    rt::Loop* loop = nullptr;                              // the one event stream; outlives Main
    rt::Stage* stage = nullptr;                            // the display root; Main sets its visible area
    platform::HttpClient* http = nullptr;                  // every server request
    rt::AudioOut* audio = nullptr;                         // the sound backend
    std::filesystem::path assets = HINATA_ASSETS;          // textfile/, library/, sounds.json, app.xml
    std::string libraryPack = HINATA_LIBRARY_PACK;         // read for library/ when made from it; "" = none
    std::filesystem::path storageFolder;                   // the save folder
    std::filesystem::path installedFolder = HINATA_ASSETS; // ships the master database
    std::shared_ptr<SqlErrorPanel> sqlPanel;               // null: save database errors go to stderr
    bool saveOnCaller = false; // the save's disk work on the frame, as before its writer (benchmarks)
    RequestSources sources;    // wall clock and random numbers; unset members use the system's
    std::string domain = "api.hinatamichinoki.invalid";       // ad and API server host
    std::string push_domain = "push.hinatamichinoki.invalid"; // push server host
    std::string attributionKey; // the install attribution's API key: a setting, never in the source or a log
    // A fault in the data files stops the game on the save store's panel. False only for test games
    // whose tables are a partial set on purpose (one test stage's block): faults then go to stderr.
    bool stopOnDataFault = true;
    int screenWidth = 640;                 // the screen in device pixels, for the visible area
    int screenHeight = 1120;               //
    rt::Micros curtainMaxHold = 5'000'000; // longest curtain hold for a slow display, from the swap
    platform::Services services;           // the outside world; unset seams reach nothing outside
    std::function<void(int code)> exit;    // ends the application; null does nothing
};
