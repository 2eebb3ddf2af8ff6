// SPDX-License-Identifier: MIT

#include "laborzugang.h"

#include "lesetext.h"

#include <QAccessibleWidget>

namespace {

// The slider as assistive technology sees it: its steps' numbers as values
// to set, its step's words as the value read and as its text.
class Reglerzugang : public QAccessibleWidget, public QAccessibleValueInterface, public Lesetext {
public:
    explicit Reglerzugang(Wortregler* regler) : QAccessibleWidget(regler, QAccessible::Slider) {}

    using Lesetext::text;
    QString text(QAccessible::Text art) const override
    {
        // Only the value is replaced by the words; name, description and the rest come from the
        // base class.
        return art == QAccessible::Value ? inhalt() : QAccessibleWidget::text(art);
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // The result is a void pointer, so the cast to the exact interface matters: with several
        // base classes, each one's part lies at a different address in the object.
        if (art == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QVariant currentValue() const override { return regler()->value(); }
    // QSlider limits the number to its range, and a real change reports the new words through
    // valueChanged.
    void setCurrentValue(const QVariant& wert) override { regler()->setValue(wert.toInt()); }
    QVariant maximumValue() const override { return regler()->maximum(); }
    QVariant minimumValue() const override { return regler()->minimum(); }
    QVariant minimumStepSize() const override { return regler()->singleStep(); }

    QString inhalt() const override { return regler()->worte(); }

private:
    Wortregler* regler() const { return static_cast<Wortregler*>(widget()); }
};

// Qt asks with the object's class name and then with those of its base classes, so derived charts
// are found too. A null result leaves the object to Qt's other factories. The casts rely on the
// name compared before them.
QAccessibleInterface* rolleNachKlasse(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("QChartView") || klasse == QLatin1String("Wuerfelbild")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    }
    if (klasse == QLatin1String("Wortregler")) return new Reglerzugang(static_cast<Wortregler*>(objekt));
    return nullptr;
}

}  // namespace

void meldeLaborFuerBildschirmleser()
{
    // The static's initialiser runs on the first call only, which keeps the factory from being
    // installed twice.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(rolleNachKlasse);
        return true;
    }();
    (void)eingerichtet;
}

void beschreibe(QWidget* teil, const QString& beschreibung)
{
    if (teil->accessibleDescription() != beschreibung) teil->setAccessibleDescription(beschreibung);
}

// gesagt_ is built by calling worte_, so worte_ must stay declared before it. Starting with the
// present words gives the first change a correct old text.
Wortregler::Wortregler(std::function<QString(int)> worte, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), worte_(std::move(worte)), gesagt_(worte_(value()))
{
    meldeLaborFuerBildschirmleser();
    connect(this, &QSlider::valueChanged, this, [this] {
        const QString neu = worte_(value());
        // The event needs the old words, so it is built before gesagt_ is overwritten. Position 0
        // with both full texts reports the whole text as replaced.
        QAccessibleTextUpdateEvent ereignis(this, 0, gesagt_, neu);
        gesagt_ = neu;
        QAccessible::updateAccessibility(&ereignis);
    });
}
