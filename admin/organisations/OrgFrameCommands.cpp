/*
 * Adapts a finished management frame and its grid from outside by rewiring signals, narrowing
 * button states and replacing column settings. The functions share no state. Row colouring runs
 * later, through a callback left in the grid, so it relies on the column order found at the time
 * of the call.
 */
#include "admin/organisations/OrgFrameCommands.h"

#include <QToolButton>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"

void RouteDeleteAndCancel(TfmBaseMgntTemplateFrame& frame, const std::function<void(bool cancel)>& handler) {
    for (const auto& [button, cancel] : {std::pair{frame.btnDelete, false}, std::pair{frame.btnLogout, true}}) {
        // The null slot drops every earlier clicked connection from this button to the frame;
        // otherwise an old handler would run beside the new one.
        QObject::disconnect(button, &QToolButton::clicked, &frame, nullptr);
        QObject::connect(button, &QToolButton::clicked, &frame, reported([handler, cancel] { handler(cancel); }));
    }
}

void EnableChangesByDigitThree(TfmBaseMgntTemplateFrame& frame, const QString& extraRights) {
    const bool rights = extraRights.contains(u'3');
    for (QToolButton* button : {frame.btnModify, frame.btnDelete, frame.btnLogout}) {
        // The digit never enables anything: a button that was already disabled stays so.
        button->setEnabled(rights && button->isEnabled());
    }
}

void HideColumns(TDBGridEh& grid, const QStringList& fields) {
    QList<TColumnEh> columns = grid.Columns();
    for (TColumnEh& column : columns) {
        if (fields.contains(column.FieldName, Qt::CaseInsensitive)) {
            column = column.hidden();
        }
    }
    grid.setColumns(columns);
}

void MarkCancelledRowsRed(TDBGridEh& grid, const QString& statusField) {
    int status = 0;
    while (status < grid.Columns().size() && grid.Columns()[status].FieldName != statusField) {
        ++status;
    }
    grid.OnGetCellParams = [&grid, status](int, int row, QFont&, QColor&, QColor& text) {
        if (grid.Records()->cellText(row, status).trimmed() == u"2") {
            text = QColor(Qt::red);
        }
    };
}
