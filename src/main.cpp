#include "core/common/pamiec.h"
#include "ui/app/aplikacja.h"

#include <csignal>

int main(int argc, char** argv) {
    UstawPamiecProcesu();
    // A write past the file-size limit fails with an error the save reports and takes back, instead of
    // ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    return UruchomAplikacje(argc, argv);
}
