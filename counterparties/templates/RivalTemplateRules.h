#pragma once

#include <QString>
#include <QStringList>

// The rules of the rival group templates without windows: the layer types offered, the allowed-group list and the
// entrust-direction lists of the template dialogs.

/// The layer types as "code|text" items, w the caption word for "fund": '2' (account groups) only when an account
/// group type 'b' exists.
QStringList LayerTypeItems(bool accountGroupTypeB, const QString& fundWord);
/// The text of layer type `code` in the grids, whatever is offered; empty for an unknown code.
QString LayerTypeText(const QString& code, const QString& fundWord);

/// Why the allowed-group choice `groups` is refused at validation: "-1" not alone; empty when it is accepted.
QString GroupChoiceRefusal(const QString& groups);
/// Why the allowed-group list is refused at save: longer than the 1000 characters of its column.
QString GroupListLengthRefusal(const QString& groups);
/// True for "-1" alone or a ','-list of integers: the only lists that enter a statement.
bool IsGroupIdList(const QString& groups);

/// The entrust directions of the template dialogs (list E1: every business class the templates concern, and the
/// directions '15' and '16' of class 'I'), direction "j" left out.
QString TemplateEntrustSQL();
/// The entrust directions a template import may name (list E3): those of list E1's business classes other than
/// 'I', direction "j" included.
QString ImportEntrustSQL();
/// The directions whose settlement method a template controls (list E2), direction "j" left out.
QString ControlEntrustSQL();
