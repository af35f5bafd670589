#pragma once

// Copies the finished BackBuffer to the display through GAPI, turning the
// landscape frame onto the portrait display. When the display cannot be
// drawn (GXBeginDraw gives null) the frame is dropped.
void PresentFrame();
