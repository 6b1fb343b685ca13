#pragma once
// MDIForm1: the shared progress window ("Postęp procesu") with its one bar, shown by every window that
// reads a long file. A window sets the bar's maximum, moves its value as the work goes and hides the
// window when the work ends; PostepProcesu does the showing and hiding, also when the work ends early.
// A window may give the caption of its own work; without one it is "Postęp procesu".
#include <QWidget>

#include <functional>

class QProgressBar;

class MDIForm1 : public QWidget {
    Q_OBJECT
public:
    // The one progress window of the program, made on first use and destroyed with the application.
    static MDIForm1* Okno();

    void pokaz(int maksimum, const QString& tytul = {});  // shown with the bar at 0
    void ustaw(int wartosc);   // the bar's value, kept within its maximum
    void ukryj();
    QProgressBar* pasek() const { return ProgressBar1; }

private:
    MDIForm1();
    QProgressBar* ProgressBar1;
};

// Shows the progress window for as long as it lives.
class PostepProcesu {
public:
    explicit PostepProcesu(int maksimum, const QString& tytul = {});
    ~PostepProcesu();
    PostepProcesu(const PostepProcesu&) = delete;
    PostepProcesu& operator=(const PostepProcesu&) = delete;

    void operator()(int wartosc) const;
    // For the readers of core that report how far they are.
    std::function<void(int)> funkcja() const {
        return [this](int w) { (*this)(w); };
    }
};
