#pragma once

// The scene that shows every tool of the salon, alone on a plain ground, for pictures. Returns its index.
int RegisterCaptureScene();
