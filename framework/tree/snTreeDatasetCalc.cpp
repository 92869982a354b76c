/*
 * Supplies the values of calculated fields and decides which record buffer field access goes to.
 * activeBuffer picks the buffer; outside an edit that is m_display, filled by calculateFields when
 * the row changes. While OnCalcFields runs, m_calcBuffer points at the record being computed, so
 * the handler's reads and writes land there. preCalculate instead runs the handler once per row
 * with m_preCalcMode set, which makes setFieldValue store straight into the rows.
 */
#include <algorithm>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"

namespace {

// Clears a pointer or flag when the scope ends, also on error.
template <typename T> struct ResetOnExit {
    T& slot;
    T value;
    ~ResetOnExit() { slot = value; }
};

} // namespace

bool TsnTreeDataSet::hasFieldOfKind(std::initializer_list<TFieldKind> kinds) const {
    return std::any_of(m_fields.begin(), m_fields.end(), [&kinds](const auto& field) {
        return std::find(kinds.begin(), kinds.end(), field->FieldKind) != kinds.end();
    });
}

TsnTreeDataSet::RecordBuffer TsnTreeDataSet::newBuffer(TTreeRowData* row) const {
    const size_t count = static_cast<size_t>(FieldCount());
    return RecordBuffer{row, std::vector<int>(count, 0), std::vector<QVariant>(count)};
}

TsnTreeDataSet::RecordBuffer* TsnTreeDataSet::activeBuffer() {
    if (m_calcBuffer) {
        return m_calcBuffer;
    }
    // A row override asks for another row than the edited one, so it bypasses the edit buffer.
    if ((m_state == dsEdit || m_state == dsInsert) && !m_rowOverride) {
        return &m_buffer;
    }
    TTreeRowData* row = currentRow();
    if (!row) {
        return nullptr;
    }
    if (m_display.row != row) {
        m_display = newBuffer(row);
        if (hasCalcFields()) {
            try {
                calculateFields(m_display);
            } catch (...) {
                // Forgetting the row makes the next read compute again instead of returning
                // half-filled values.
                m_display.row = nullptr;
                throw;
            }
        }
    }
    return &m_display;
}

void TsnTreeDataSet::calculateFields(RecordBuffer& buffer) {
    if (!OnCalcFields) {
        return;
    }
    // Restores the previous buffer, not null, so a nested calculation returns to the outer one.
    const ResetOnExit<RecordBuffer*> reset{m_calcBuffer, m_calcBuffer};
    m_calcBuffer = &buffer;
    OnCalcFields(this);
}

void TsnTreeDataSet::initFieldDefs() {
    m_initFieldDefs.clear();
    if (!OnInitFields) {
        return;
    }
    try {
        OnInitFields([this](const QString& name, TFieldType dataType, bool required, int size, TFieldKind fieldKind) {
            m_initFieldDefs.push_back({name, dataType, required, size, fieldKind});
        });
    } catch (const std::exception&) {
        QString names;
        for (const auto& field : m_fields) {
            names += field->FieldName + u';';
        }
        throw MavuError(QStringLiteral("InternalInitFieldDefs Error[%1]\r\n%2").arg(FieldCount()).arg(names));
    }
}

void TsnTreeDataSet::preCalculate() {
    if (!InnerPreCalcAll || !OnCalcFields || !hasFieldOfKind({fkInternalCalc})) {
        return;
    }
    m_preCalcValues.assign(static_cast<size_t>(FieldCount()), QVariant());
    const ResetOnExit<bool> reset{m_preCalcMode, false};
    m_preCalcMode = true;
    m_root->ForEachRow([this](TsnTreeDataSet*) {
        // Cleared for each row, so no value left here carries over to the next one.
        std::fill(m_preCalcValues.begin(), m_preCalcValues.end(), QVariant());
        OnCalcFields(this);
    });
}
