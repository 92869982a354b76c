#include <string>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/lexer/Lexer.h"

namespace {

// The `:name` parameters of a statement, each once, in the order they first occur; quoted texts
// and comments hold none. A text left unterminated ends the list where the lexer stops.
QStringList parameterNames(const QString& text) {
    const std::string source = text.toStdString();
    mavu::sql::Lexer lexer(source);
    QStringList names;
    try {
        for (mavu::sql::Token token = lexer.next(); token.kind != mavu::sql::TokenKind::End; token = lexer.next()) {
            if (token.kind != mavu::sql::TokenKind::Bind) {
                continue;
            }
            const QString name = QString::fromUtf8(token.text(source).substr(1));
            if (!names.contains(name, Qt::CaseInsensitive)) {
                names.append(name);
            }
        }
    } catch (const mavu::sql::UnsupportedSql&) {
        // The names before the unterminated quote or comment are kept.
    }
    return names;
}

QString bareName(const QString& name) {
    return name.startsWith(u':') ? name.mid(1) : name;
}

} // namespace

void TsnTreeDataSet::parseParams() {
    std::vector<std::unique_ptr<TParam>> params;
    for (const QString& name : parameterNames(m_sql.Text())) {
        auto param = std::make_unique<TParam>(name);
        for (const auto& old : m_params) {
            if (old->Name().compare(name, Qt::CaseInsensitive) == 0) {
                param->setValue(old->Value());
            }
        }
        params.push_back(std::move(param));
    }
    m_params = std::move(params);
}

const std::vector<std::unique_ptr<TParam>>& TsnTreeDataSet::Params() {
    if (m_dataSource && m_dataSource->Active()) {
        for (const auto& param : m_params) {
            try {
                if (const TField* field = m_dataSource->FindField(param->Name())) {
                    param->setValue(field->Value());
                }
            } catch (const std::exception&) {
                // A master field that cannot be read leaves the parameter's value as it was.
            }
        }
    }
    return m_params;
}

TParam* TsnTreeDataSet::ParamByName(const QString& name) {
    for (const auto& param : Params()) {
        if (param->Name().compare(bareName(name), Qt::CaseInsensitive) == 0) {
            return param.get();
        }
    }
    throw MavuError(QStringLiteral("Parameter '%1' not found").arg(bareName(name)));
}

void TsnTreeDataSet::setDataSource(TQmDataSet* master) {
    if (m_dataSource) {
        disconnect(m_dataSource, nullptr, this, nullptr);
    }
    m_dataSource = master;
    if (master) {
        connect(master, &TQmDataSet::dataChanged, this, &TsnTreeDataSet::reopenFromMaster);
        connect(master, &TQmDataSet::scrolled, this, &TsnTreeDataSet::reopenFromMaster);
    }
}

void TsnTreeDataSet::reopenFromMaster() {
    // A field change of the master's pending edit is no change of its record; its post is.
    const TDataSetState masterState = m_dataSource->State();
    if (!Active() || masterState == dsInactive || masterState == dsEdit || masterState == dsInsert) {
        return;
    }
    // A pending edit is posted first, as before any move of the master.
    checkBrowseMode();
    // The reopening is the master's doing: controls see one change and BeforeOpen is not asked.
    struct Restore {
        TsnTreeDataSet* self;
        TDataSetNotifyEvent beforeOpen;
        ~Restore() {
            self->BeforeOpen = std::move(beforeOpen);
            self->EndUpdate();
        }
    } restore{this, std::move(BeforeOpen)};
    BeforeOpen = nullptr;
    BeginUpdate();
    Close();
    Open();
}

void TsnTreeDataSet::SetMasterTree(TsnTreeDataSet* master) {
    if (m_masterTree) {
        m_masterTree->m_detailTrees.removeAll(this);
    }
    m_masterTree = master;
    if (master && !master->m_detailTrees.contains(this)) {
        master->m_detailTrees.append(this);
    }
}

QList<TsnTreeDataSet*> TsnTreeDataSet::DetailTrees() const {
    QList<TsnTreeDataSet*> details;
    for (const QPointer<TsnTreeDataSet>& detail : m_detailTrees) {
        if (detail) {
            details.append(detail);
        }
    }
    return details;
}
