#include "meldung.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>

namespace {

// Centred on the screen, not on the window: the box's frame is only known
// once it is shown.
class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* ereignis) override
    {
        QMessageBox::showEvent(ereignis);
        const QScreen* bildschirm = parentWidget() ? parentWidget()->screen() : screen();
        QRect rahmen = frameGeometry();
        rahmen.moveCenter(bildschirm->geometry().center());
        move(rahmen.topLeft());
    }
};

}  // namespace

void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol)
{
    Meldungsfenster box(symbol, QCoreApplication::applicationName(), QString(text).replace('\r', '\n'),
                        QMessageBox::Ok, hauptfenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain "OK", as message boxes have
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString mitSchlusspunkt(const QString& meldung)
{
    if (!meldung.isEmpty() && meldung.back() > QChar('.')) {
        return meldung + '.';
    }
    return meldung;
}
