#include "ui/app/aplikacja.h"

int main(int argc, char** argv) { return UruchomAplikacje(argc, argv); }
