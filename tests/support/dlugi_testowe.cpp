#include "support/dlugi_testowe.h"

QByteArray OstatniePrzecinkiJakoKonceLinii(QByteArray wz, int coIle, int pusteCo) {
    for (qsizetype linia = 0, nr = 0; linia < wz.size(); ++nr) {
        qsizetype p = linia;
        for (int przecinek = 0; przecinek < 37; ++przecinek) {
            p = wz.indexOf(',', p) + 1;
            if (przecinek >= 32 && nr % coIle == 0) wz.replace(p - 1, 1, "\r\n"), ++p;
        }
        linia = wz.indexOf('\n', p) + 1;
        if (pusteCo && nr % pusteCo == 3) wz.insert(linia, QByteArray("\r\n").repeated(38)), linia += 76;
    }
    return wz;
}
