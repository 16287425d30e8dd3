#pragma once
// A game_shot script's touches and waits on a session's own stage and loop, as game_shot gives
// them; its shots are left out. For the tests that play the example scripts on a session they read.
#include "GameSession.h"
#include "ShotScript.h"

#include <string>

class SessionPlayer : public ShotScript::Player {
public:
    explicit SessionPlayer(GameSession& session) : m_session(session) {}
    void down(rt::Point p) override { m_session.stage().pointerDown(0, p); }
    void move(rt::Point p) override { m_session.stage().pointerMove(0, p); }
    void up(rt::Point p) override { m_session.stage().pointerUp(0, p); }
    void frames(int n) override { m_session.loop().frames(n); }
    void shot(const std::string&) override {}

private:
    GameSession& m_session;
};
