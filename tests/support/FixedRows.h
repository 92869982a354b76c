/*
 * Serves rows held in memory as a dataset's result, building a new result set from the same vector
 * at each openResult call.
 */
#pragma once

#include <cstring>
#include <vector>

#include "platform/dataset/QmDataSet.h"

/// A source dataset over fixed rows of vc_code (text), en_amount (number) and vc_kind (text).
class FixedRows : public TQmDataSet {
public:
    // The texts are borrowed pointers: they must outlive the dataset and must not be null, since
    // strlen reads them.
    struct Row {
        const char* code;
        double amount;
        const char* kind;
    };
    explicit FixedRows(std::vector<Row> rows) : m_rows(std::move(rows)) {}

protected:
    mavu::sql::ResultSet openResult() override {
        mavu::sql::ResultSet result;
        result.addColumn({"vc_code", "VARCHAR2(20)"});
        result.addColumn({"en_amount", "NUMBER(16,2)"});
        result.addColumn({"vc_kind", "VARCHAR2(20)"});
        for (const Row& row : m_rows) {
            result.appendText(row.code, std::strlen(row.code));
            result.appendReal(row.amount);
            result.appendText(row.kind, std::strlen(row.kind));
        }
        return result;
    }

private:
    std::vector<Row> m_rows;
};
