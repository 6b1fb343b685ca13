#include "core/common/pliki.h"
#include "core/formats/plik_danych.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(PlikZajety, BrakujacyPlikPowstajePustyIJestWolny) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const QString p = f.sciezka() + QStringLiteral("/nowy.dta");
    EXPECT_FALSE(PlikZajety(p, d));
    EXPECT_EQ(PlikIstnieje(p), QStringLiteral("tak"));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}

TEST(PlikZajety, BrakFolderuToBladSciezki) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const QString p = f.sciezka() + QStringLiteral("/nie_ma/Towary.dta");
    EXPECT_TRUE(PlikZajety(p, d));
    ASSERT_EQ(d.komunikaty().size(), 1);
    EXPECT_TRUE(d.komunikaty()[0].startsWith(QStringLiteral("Zbiór ") + p + QStringLiteral(" jest zajęty do zapisu")));
    EXPECT_TRUE(d.komunikaty()[0].contains(QStringLiteral("Błąd # 76 - Nie znaleziono ścieżki")));
}

TEST(PlikZajety, PlikTrzymanyPrzezInnyProcesJestZajety) {
    FolderTestowy f;
    DialogiSkryptowe d;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1\n"));
    const QByteArray nazwa = QFile::encodeName(plik.pelna());
    int doRodzica[2], doDziecka[2];
    ASSERT_EQ(pipe(doRodzica), 0);
    ASSERT_EQ(pipe(doDziecka), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Another workstation: holds the file open for writing until told to let go.
        const int fd = ::open(nazwa.constData(), O_WRONLY);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        const char ok = (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &l) == 0) ? 'y' : 'n';
        (void)!::write(doRodzica[1], &ok, 1);
        char c;
        (void)!::read(doDziecka[0], &c, 1);
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(doRodzica[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_TRUE(PlikZajety(plik.pelna(), d));
    EXPECT_EQ(d.komunikaty().size(), 1);
    (void)!::write(doDziecka[1], "x", 1);
    waitpid(pid, nullptr, 0);
    d.wyczysc();
    EXPECT_FALSE(PlikZajety(plik.pelna(), d));
    EXPECT_TRUE(d.komunikaty().isEmpty());
}
