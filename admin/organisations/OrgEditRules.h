#pragma once

#include <functional>

#include <QHash>
#include <QString>

// The organisation dialog's statements without widgets: the row's insert and update, the change-log texts and
// the check that restrictions taken away are no longer used by the organisation's combis and operators.

/// The values of an organisation row, one text per column (lower-case names).
using TOrgRec = QHash<QString, QString>;

/// The bound parameter of the stored open-end fund registrar password cipher.
inline const QString kKjPasswordParam = QStringLiteral("kj_password");

/// The insert of a new organisation `org`; the password is the placeholder kKjPasswordParam.
QString OrgInsertSQL(const QString& org, const TOrgRec& rec);
/// The update of organisation `org`, with the password placeholder.
QString OrgUpdateSQL(const QString& org, const TOrgRec& rec);

/// "新增" + word + "信息:" with every value given (`add`), or "修改" + word + "信息[...]" with every changed one;
/// the registrar account and password never appear.
QString BuildOrgLogText(bool add, const QString& org, const QString& word, const TOrgRec& loaded,
                        const TOrgRec& current);

/// The name of a code of a restriction list ("vc_busin_classes", "vc_stocktype_right", "vc_entrdire_right",
/// "vc_permit_market").
using TCodeName = std::function<QString(const QString& column, const QString& code)>;

/// Why the save must stop: the first removed business class, security type, entrust direction or market that a
/// combi of the organisation's funds (or, for the first two, an operator of it) still uses; empty when none.
QString CheckRemovedRightsInUse(const QString& org, const TOrgRec& loaded, const TOrgRec& current,
                                const TCodeName& name);
