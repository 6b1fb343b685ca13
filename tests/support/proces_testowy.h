#pragma once
// A piece of a test run in a child process: the child may change its limits freely, or end at any moment
// as a crash would, and the test goes on with what it left on the disk.
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `praca` in a child process and gives its exit code; 100 when the child did not end by itself.
inline int WProcesie(const std::function<int()>& praca) {
    const pid_t pid = fork();
    if (pid == 0) _exit(praca());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Leaves in `folder` a save that rewrites `plik` (a system path under it) with `tresc` and that a crash stopped
// right after its journal was put in place: the file still holds its old content.
void ZostawPrzerwanyZapis(const QString& folder, const QString& plik, const QByteArray& tresc);
