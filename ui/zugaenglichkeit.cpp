// SPDX-License-Identifier: MIT

#include "zugaenglichkeit.h"

#include "TLabel.h"
#include "lesetext.h"

#include <QAccessibleWidget>

namespace {

// A label as assistive technology sees it: named by its text, which can also
// be read as text (one line, nothing to select), and labelling its buddy.
class Beschriftungszugang : public QAccessibleWidget, public Lesetext {
public:
    explicit Beschriftungszugang(TLabel* beschriftung) : QAccessibleWidget(beschriftung, QAccessible::StaticText) {}

    using Lesetext::text;
    // A name set explicitly on the widget wins. Without one, the Name is the label's current text;
    // every other kind of text, such as a description, comes from the base class.
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return inhalt();
        }
        return QAccessibleWidget::text(art);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation art) const override
    {
        auto beziehungen = QAccessibleWidget::relations(art);
        QWidget* partner = static_cast<QLabel*>(widget())->buddy();
        // `art` is a mask of the relations asked for, so the bit is tested rather than compared. A
        // label without a buddy adds nothing to the base's list.
        if ((art & QAccessible::Labelled) && partner != nullptr) {
            beziehungen.append({QAccessible::queryAccessibleInterface(partner), QAccessible::Labelled});
        }
        return beziehungen;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface) {
            // The caller gets a bare `void*`, so the cast must come first: it picks the text
            // interface's part of this object, which need not start where `this` does.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(art);
    }

    // Read from the label at each call, so no copy can go stale when the text changes.
    QString inhalt() const override { return static_cast<QLabel*>(widget())->text(); }
};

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
    // Null leaves the class to Qt's other factories.
    return nullptr;
}

}  // namespace

void meldeRollenFuerBildschirmleser()
{
    // The static's initialiser runs on the first call only; later calls find it done.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(rolleNachKlasse);
        return true;
    }();
    (void)eingerichtet;
}
