#pragma once
// The bar chart of a statistics window: draws a Wykres (twips) scaled into the widget with QPainter, the
// rectangles in their fill styles as brush patterns.
#include <QWidget>

class Wykres;

class WidokWykresu : public QWidget {
public:
    // `szerokosc` and `wysokosc`: the area of the chart in twips.
    WidokWykresu(const Wykres& wykres, double szerokosc, double wysokosc, QWidget* rodzic = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Wykres& wykres_;
    double szerokosc_, wysokosc_;
};
