#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"

/// A database file built from the schema and the rows of data/pickers.sql, the "Z92Database"
/// component on it, operator 1001 logged in and an empty cache.
class PickerFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_dir;
    std::unique_ptr<TQMDataBase> m_database;
};
