// The cell editor of the transfer page's source grid.

#include <QComboBox>
#include <QLineEdit>

#include "basedata/brokers/instances/uTransferFrm.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

// Puts a temporary editor over the current cell. The caller has already checked that the row is
// ticked and the column editable. An earlier editor is deleted first; the QPointer is null once
// that widget is gone, and deleting null does nothing.
void TTransferFrame::editCell(int column) {
    delete m_editor;
    const QString field = dbgrdhHolding->Columns()[column].FieldName;
    const QRect cell = dbgrdhHolding->visualRect(dbgrdhHolding->currentIndex());
    const QString value = qmqryInfoTransfQuery->FieldByName(field)->AsString();
    if (field.compare(u"VC_MOVE_TYPE", Qt::CaseInsensitive) == 0) {
        auto* types = new QComboBox(dbgrdhHolding->viewport());
        types->addItems({QStringLiteral("0-指定价"), QStringLiteral("2-最新价")});
        // A value matching neither entry leaves the first one shown, but nothing is written until
        // the user picks an entry.
        types->setCurrentText(value);
        connect(types, &QComboBox::activated, this, [this, types] {
            reportErrors([this, types] { SetRowMoveType(types->currentText()); });
            // Deletion is deferred because the box is still emitting the signal being handled.
            types->deleteLater();
        });
        m_editor = types;
    } else {
        auto* entry = new QLineEdit(value, dbgrdhHolding->viewport());
        // Columns other than the price type get a text entry; this flag, fixed at opening, sends
        // its text to the quantity or the price rule.
        const bool quantity = field.compare(u"L_MOVE_AMOUNT", Qt::CaseInsensitive) == 0;
        connect(entry, &QLineEdit::editingFinished, this, [this, entry, quantity] {
            // Taken once, though leaving the entry finishes it again; a refused entry leaves the field as it was.
            QObject::disconnect(entry, &QLineEdit::editingFinished, nullptr, nullptr);
            const QString text = entry->text();
            entry->deleteLater();
            reportErrors([this, &text, quantity] {
                quantity ? dbgrdhHoldingColumns13UpdateData(text) : dbgrdhHoldingColumns15UpdateData(text);
            });
        });
        m_editor = entry;
    }
    m_editor->setGeometry(cell);
    m_editor->show();
    m_editor->setFocus();
}
