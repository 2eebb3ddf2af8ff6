// SPDX-License-Identifier: MIT

#include "fensterrahmen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Places windows by their outer rectangle although Qt sets only the client area's geometry. An
// event filter on the window reads the frame margins when it is shown, moved, resized or
// activated, and hands them to a callback, which subtracts them from the wanted outer rectangle.
// The callbacks for centring and for a fixed outer rectangle both rest on this, while
// PlatzAufDemBildschirm computes beforehand where such a rectangle fits on a screen.
class Rahmenbeobachter : public QObject {
public:
    // With `auchBeiGroesse`, `anpassen` is called on each new size as well.
    Rahmenbeobachter(QWidget* fenster, std::function<void(const QMargins&)> anpassen, bool auchBeiGroesse = false)
        : QObject(fenster), fenster_(fenster), anpassen_(std::move(anpassen)), auchBeiGroesse_(auchBeiGroesse)
    {
        fenster_->installEventFilter(this);
    }

protected:
    // A new frame comes with a Move or a Resize of the client area, or,
    // where the window manager leaves the client area in its place, before
    // the framed window is first activated.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const bool gezeigt = ereignis->type() == QEvent::Show;
        const bool geaendert = ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize ||
                               ereignis->type() == QEvent::WindowActivate;
        // The margins come from the native window, which does not exist until the widget has been
        // created on the platform.
        if (objekt != fenster_ || !(gezeigt || geaendert) || fenster_->windowHandle() == nullptr) {
            return false;
        }
        const QMargins rahmen = fenster_->windowHandle()->frameMargins();
        const bool neueGroesse = auchBeiGroesse_ && ereignis->type() == QEvent::Resize;
        if (gezeigt || neueGroesse || rahmen != bekannt_) {
            // Stored before the call, because `anpassen_` may set the geometry and so bring
            // further Move or Resize events here; these then find the margins unchanged.
            bekannt_ = rahmen;
            anpassen_(rahmen);
        }
        return false;
    }

private:
    QWidget* fenster_;
    std::function<void(const QMargins&)> anpassen_;
    bool auchBeiGroesse_;
    QMargins bekannt_;
};

}  // namespace

void folgeDemRahmen(QWidget* fenster, std::function<void(const QMargins& rahmen)> anpassen)
{
    // The window owns the observer as its QObject parent, so nobody has to delete it.
    new Rahmenbeobachter(fenster, std::move(anpassen));
}

void halteMittig(QWidget* fenster, const QScreen* bildschirm)
{
    const auto zentrieren = [fenster, bildschirm](const QMargins& rahmen) {
        QRect aussen = fenster->geometry().marginsAdded(rahmen);
        aussen.moveCenter(bildschirm->geometry().center());
        fenster->setGeometry(aussen.marginsRemoved(rahmen));
    };
    new Rahmenbeobachter(fenster, zentrieren, true);
}

void halteAussenmass(QWidget* fenster, QRect aussen)
{
    folgeDemRahmen(fenster, [=](const QMargins& rahmen) {
        if (rahmen.isNull() || fenster->windowState() != Qt::WindowNoState) {
            return;  // no frame yet, or maximised, minimised or full screen
        }
        // With 4-pixel borders left and right, an outer width of 400 leaves a client width of 392.
        fenster->setGeometry(aussen.marginsRemoved(rahmen));
    });
}

QRect PlatzAufDemBildschirm(QRect gewuenscht, QRect verfuegbar)
{
    // `bis` is inclusive, hence the + 1. On a span of 0 to 1919, a length of 400 starting at 1700
    // moves to 1520 and ends at 1919. A length of 2000 would give -80, which the outer max raises
    // to 0.
    const auto eingepasst = [](int anfang, int laenge, int von, int bis) {
        return std::max(von, std::min(anfang, bis - laenge + 1));
    };
    return QRect(QPoint(eingepasst(gewuenscht.x(), gewuenscht.width(), verfuegbar.left(), verfuegbar.right()),
                        eingepasst(gewuenscht.y(), gewuenscht.height(), verfuegbar.top(), verfuegbar.bottom())),
                 gewuenscht.size());
}

QRect PlatzAufDemBildschirm(QRect gewuenscht)
{
    const QScreen* bildschirm = QGuiApplication::screenAt(gewuenscht.topLeft());
    // No screen contains the corner when it lies outside all of them.
    if (bildschirm == nullptr) {
        bildschirm = QGuiApplication::primaryScreen();
    }
    return bildschirm != nullptr ? PlatzAufDemBildschirm(gewuenscht, bildschirm->availableGeometry()) : gewuenscht;
}
