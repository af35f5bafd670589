#pragma once
// Game controllers through the page's Gamepad API, read as the desktop
// reads its controllers (standard mapping): the d-pad or the left stick
// steers, A or the right trigger accelerates, Start is a tap and Back the
// pause. Controllers may come and go at any time: each look takes those
// there are then.

struct GamepadLook {
    bool connected;  // a controller of the standard mapping is there
    bool steerLeft;
    bool steerRight;
    bool accelerate;
    bool rightShoulder;  // held: a watched recording runs four times as fast
    bool startPressed;   // Start went down since the last look, on any controller
    bool backPressed;    // so did Back
};

GamepadLook LookAtGamepads();
