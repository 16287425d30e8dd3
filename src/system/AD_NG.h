#pragma once
// The blocked-string list of the ads (the ad manager's `adNG`): the words that ad pages must not
// show, fetched from the ad server. A pause holds its request back; `_fukki` lets it go on. The ad
// manager owns it for the run.
//
// This is the least form: it logs what it was asked. The request itself comes with the advertising
// work.
#include <string>
#include <vector>

class AD_NG {
public:
    void _fukki() { log.push_back("_fukki"); } // the resume: a held-back request goes on

    std::vector<std::string> log; // what it was asked, in order
};
