#pragma once
// Writes a starting symbol file (format in runtime/Library.h) from a list of child names, so a new
// stage or pop-up begins as a file that loads and that its class's contract can be checked against.
// Each child becomes a labelled placeholder, placed one under the other; the art comes later.
//
//   name                 a shape showing the name        _bgMC
//   name:text            a text field                    _titleTxt:text
//   name:hit             a transparent touch area        _stageItem1MC:hit
//   name:picture=PIC     a picture                       _photo:picture=HAKO_DUMMY_BMP
//   name:symbol=SYM      an instance of another symbol   _okBtn:symbol=DemoButton
#include <string>
#include <vector>

class Scaffold {
public:
    struct Options {
        std::string extends; // template symbol; "" = none
        int frames = 1;      // total frames when there is no template
    };

    // The file's JSON text; throws std::invalid_argument naming a malformed child spec.
    static std::string write(const std::vector<std::string>& childSpecs, const Options& options);
};
