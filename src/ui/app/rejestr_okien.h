#pragma once
// The windows of the system, each of which exists at most once. Opening a window shows its single
// instance modeless and without an owner: a closed window is created anew (its construction is its
// load, which reads the shared variables set for it just before); an open one is only brought to the
// front, and its load does not run again. Closing a window destroys it.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

class RejestrOkien {
public:
    using Fabryka = std::function<QWidget*()>;

    RejestrOkien() = default;
    RejestrOkien(const RejestrOkien&) = delete;
    RejestrOkien& operator=(const RejestrOkien&) = delete;
    // Destroys the windows still open; the state they work on must outlive the registry.
    ~RejestrOkien();

    // Makes a window available under the system's form name.
    void dodaj(const QString& nazwa, Fabryka fabryka);
    bool zarejestrowane(const QString& nazwa) const;
    // The form names of the registered windows, in name order.
    QStringList nazwy() const;

    // Shows the window, creating it when it is not open. Nothing when the name is not registered.
    QWidget* otworz(const QString& nazwa);
    // The open instance, or nothing when the window is closed.
    QWidget* otwarte(const QString& nazwa) const;

    template <class Okno>
    Okno* otworz(const QString& nazwa) {
        return qobject_cast<Okno*>(otworz(nazwa));
    }

private:
    struct Wpis {
        Fabryka fabryka;
        QPointer<QWidget> okno;
    };
    std::map<QString, Wpis> wpisy_;
};
