#pragma once

#include <initializer_list>

#include <QList>

#include "platform/controls/GridRecords.h"

class QHBoxLayout;
class QObject;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;

// The named parts the cash windows build their pages of.

/// The width of one button place of the tool rows.
constexpr int kButtonPlace = 82;

QWidget* NamedWidget(const char* name, QWidget* parent);
/// A query on the module's database.
TQMQuery* NamedQuery(const char* name, QObject* owner);
/// A grid of whole-row selection on the query, sorting locally on title clicks.
TDBGridEh* NamedGrid(const char* name, QWidget* parent, TQMQuery* query);
/// "布局设置".
TLayoutBtn* NamedLayoutButton(const char* name, QWidget* parent);
/// A tool row of buttons, left-aligned.
QHBoxLayout* ToolRow(std::initializer_list<QWidget*> buttons);
/// The columns with "@JJ@" of their captions replaced by the fund word, for grids outside a form that does it.
QList<TColumnEh> WithFundWord(QList<TColumnEh> columns);
