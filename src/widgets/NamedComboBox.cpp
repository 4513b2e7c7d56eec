// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace quillory {

namespace {

// Reports the box with the ComboBox role. Its name comes from the base class, so the
// accessibleName set in the constructor is what is read.
class NamedComboBoxAccessible final : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the value is taken from the current entry. The name and every other text fall
        // through to the base class.
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // There is a single child, the popup's list view.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // This mirrors child(): the list view is at 0, and anything else, or null, gives -1.
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // Both actions open the popup, so a tool that only offers "press" can still open the list.
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *namedComboBoxFactory(const QString &className, QObject *object)
{
    // For any other class this returns null, so Qt falls back to its own reading. The class name
    // must match exactly.
    if (className != QLatin1String(NamedComboBox::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new NamedComboBoxAccessible(static_cast<QWidget *>(object));
}

} // namespace

NamedComboBox::NamedComboBox(const QString &name, QWidget *parent) : QComboBox(parent)
{
    // The function-local static runs its initializer once, so the factory is installed a single
    // time however many boxes are made.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(name);
}

} // namespace quillory
