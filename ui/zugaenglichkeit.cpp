// SPDX-License-Identifier: MIT

#include "zugaenglichkeit.h"

#include "TLabel.h"

#include <QAccessibleWidget>

namespace {

// A label as assistive technology sees it: named by its text, which can also
// be read as text (one line, nothing to select), and labelling its buddy.
class Beschriftungszugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Beschriftungszugang(TLabel* beschriftung) : QAccessibleWidget(beschriftung, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override
    {
        // A name set explicitly on the widget wins; the label's text stands in only when there is
        // none.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return inhalt();
        }
        return QAccessibleWidget::text(art);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation art) const override
    {
        auto beziehungen = QAccessibleWidget::relations(art);
        QWidget* partner = static_cast<QLabel*>(widget())->buddy();
        // `art` is a mask that may ask for several relations at once, hence the bit test instead
        // of a comparison.
        if ((art & QAccessible::Labelled) && partner != nullptr) {
            beziehungen.append({QAccessible::queryAccessibleInterface(partner), QAccessible::Labelled});
        }
        return beziehungen;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // The cast matters: the text interface is the second base class, so its address differs
        // from `this`, and a `void*` loses the type that would correct it later.
        if (art == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(art);
    }

    // `ende` is exclusive: for "Wurf", 1 and 3 give `mid(1, 2)`, which is "ur".
    QString text(int anfang, int ende) const override { return inhalt().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(inhalt().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Both offsets are written even without a selection, so the caller never reads unset values.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes: at four characters the range is 0 to 4,
    // whatever offset was asked for.
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    // Read from the label at each call, so that no stored copy can go stale.
    QString inhalt() const { return static_cast<QLabel*>(widget())->text(); }
};

// Qt asks with the object's class name and then those of its base classes; `nullptr` leaves the
// class to other factories or Qt's own. Qt takes ownership of a returned interface.
QAccessibleInterface* rolleNachKlasse(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("TForm1")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    }
    if (klasse == QLatin1String("TPanel")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Pane);
    }
    if (klasse == QLatin1String("TLabel")) {
        return new Beschriftungszugang(static_cast<TLabel*>(objekt));
    }
    return nullptr;
}

}  // namespace

void meldeRollenFuerBildschirmleser()
{
    // The initializer of a local static runs on the first call only, which keeps the factory from
    // being installed again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(rolleNachKlasse);
        return true;
    }();
    (void)eingerichtet;
}
