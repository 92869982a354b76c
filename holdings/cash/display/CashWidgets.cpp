/*
 * Builds the widgets, queries and grids that cash pages share, each with an object name and common
 * settings. Every created object except the tool row gets the given parent, which deletes it.
 */
#include "holdings/cash/display/CashWidgets.h"

#include <QHBoxLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/dataset/QMQuery.h"

QWidget* NamedWidget(const char* name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TQMQuery* NamedQuery(const char* name, QObject* owner) {
    auto* query = new TQMQuery(owner);
    query->setObjectName(QString::fromLatin1(name));
    // The database is set here, so callers only supply the SQL.
    query->setDatabaseName(GetMainDatabaseName());
    return query;
}

TDBGridEh* NamedGrid(const char* name, QWidget* parent, TQMQuery* query) {
    auto* grid = new TDBGridEh(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDataSet(query);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->AutoSortMarking = true;
    grid->SortLocal = true;
    return grid;
}

TLayoutBtn* NamedLayoutButton(const char* name, QWidget* parent) {
    auto* button = new TLayoutBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("布局设置"));
    return button;
}

QHBoxLayout* ToolRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    for (QWidget* button : buttons) {
        // One button place is 82 wide and 6 of it is left as gap, so a button is at least 76 wide.
        button->setMinimumWidth(kButtonPlace - 6);
        row->addWidget(button);
    }
    // The stretch takes the spare width and keeps the buttons at the left.
    row->addStretch();
    return row;
}

// Works on its own copy, so the caller's list keeps the marks.
QList<TColumnEh> WithFundWord(QList<TColumnEh> columns) {
    const QString word = GetFundCaption();
    for (TColumnEh& column : columns) {
        column.Caption.replace(QStringLiteral("@JJ@"), word);
    }
    return columns;
}
