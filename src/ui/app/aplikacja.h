#pragma once
// Builds the application object, its shared state and ports, and runs the main window.
int UruchomAplikacje(int argc, char** argv);
