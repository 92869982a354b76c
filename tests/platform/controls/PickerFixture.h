#pragma once

#include <QString>

#include "tests/support/CachedDatabaseFixture.h"

/// The cached database fixture on the rows of data/pickers.sql.
class PickerFixture : public testsupport::CachedDatabaseFixture {
protected:
    PickerFixture() : CachedDatabaseFixture(QStringLiteral(MAVU_TEST_DATA_DIR "/pickers.sql")) {}
};
