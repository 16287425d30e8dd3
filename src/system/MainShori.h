#pragma once
// The application-wide handling that belongs to no scene: the display settings applied once at
// start-up, and the pause, resume and exit of the application. Class-level operations on the
// application object. Glossary: chudan pause, constract (sic) set-up.
//
// This is the least form the application object needs to start and to pass a pause on: the display
// settings in full, a pause and resume that set `chudanFlg`, the frame rate and the scene's own pause.
// Sound, ads, the stored pause time and the return to the title after a long absence come with the
// pause-and-resume work, which replaces this file.
#include <string>

class Main;

class MainShori {
public:
    MainShori() = delete;

    static void _constract(Main& main); // the start-up settings, before any manager but the save store
    static void _chudan(Main& main);    // pause; again while paused does nothing
    static void _active(Main& main);    // resume; while running does nothing
    static void _exit(Main& main);      // ends the application

    static inline int chudanSystemFlg = 0; // 1 while a system screen holds the pause
    static inline double STAGE_WIDTH = 0;  // display size in device pixels, taken at start-up
    static inline double STAGE_HEIGHT = 0; //

    // The version in an application descriptor's text: the first <versionNumber> element's text, or
    // "" when there is none.
    static std::string versionOf(const std::string& descriptor);
};
