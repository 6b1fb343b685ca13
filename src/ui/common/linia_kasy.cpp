/*
 * Wraps a serial line in one that forwards each call and keeps the signs of waiting in step with
 * it. Otworz puts up the wait cursor and the first Wyslij the progress window; zakoncz takes down
 * whichever is up, after Zamknij, a failed call or in the destructor.
 */
#include "ui/common/linia_kasy.h"

#include "ui/common/mdi_form1.h"

#include <QApplication>
#include <QCursor>

namespace {

class LiniaZOczekiwaniemImpl : public SerialLine {
public:
    explicit LiniaZOczekiwaniemImpl(std::unique_ptr<SerialLine> linia) : linia_(std::move(linia)) {}
    ~LiniaZOczekiwaniemImpl() override { zakoncz(); }

    void Otworz(int numer, const QString& ustawienia) override {
        // Qt stacks override cursors, so a second Otworz without this flag would leave one behind
        // after the single restore.
        if (!kursor_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            kursor_ = true;
        }
        try {
            linia_->Otworz(numer, ustawienia);
        } catch (...) {
            zakoncz();
            throw;
        }
    }

    void Wyslij(const QByteArray& bajty) override {
        if (!postep_) {
            // A bar without a maximum: the window shows that the program is waiting on the printer.
            MDIForm1* okno = MDIForm1::Okno();
            // Set before pokaz, because Qt ignores a change of modality on a visible window;
            // zakoncz hides the window first for the same reason.
            okno->setWindowModality(Qt::ApplicationModal);
            okno->pokaz(0);
            postep_ = true;
        }
        try {
            linia_->Wyslij(bajty);
        } catch (...) {
            zakoncz();
            throw;
        }
    }

    void Zamknij() override {
        linia_->Zamknij();
        zakoncz();
    }

private:
    void zakoncz() {
        if (postep_) {
            MDIForm1* okno = MDIForm1::Okno();
            okno->ukryj();
            okno->setWindowModality(Qt::NonModal);
            postep_ = false;
        }
        if (kursor_) {
            QApplication::restoreOverrideCursor();
            kursor_ = false;
        }
    }

    std::unique_ptr<SerialLine> linia_;
    bool kursor_ = false;
    bool postep_ = false;
};

}  // namespace

std::unique_ptr<SerialLine> LiniaZOczekiwaniem(std::unique_ptr<SerialLine> linia) {
    return std::make_unique<LiniaZOczekiwaniemImpl>(std::move(linia));
}
