#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "framework/tree/snTreeDataset.h"
#include "tests/support/FixedRows.h"

/// A tree dataset over FixedRows: the tree column "caption", then vc_code, en_amount (summed by group
/// rows) and vc_kind (common value). `groups` gives each group's caption and its source records (1-based);
/// `root` the tree's root when it is not a plain one.
struct TreeFixture {
    explicit TreeFixture(std::vector<FixedRows::Row> rows, std::vector<std::pair<QString, std::vector<int>>> groups,
                         std::unique_ptr<TDBTreeNode> root = nullptr)
        : source(std::move(rows)), tree(nullptr, std::move(root)), m_groups(std::move(groups)) {
        tree.setObjectName(QStringLiteral("qryTree"));
        caption = tree.AddField(QStringLiteral("caption"), ftString, 60);
        code = tree.AddField(QStringLiteral("vc_code"), ftString, 20);
        amount = tree.AddField(QStringLiteral("en_amount"), ftFloat);
        kind = tree.AddField(QStringLiteral("vc_kind"), ftString, 20);
        tree.setQueryData(&source);
        tree.RootNode()->OnGetFieldGroupType = [](const QString& name, int& type) {
            type = name == QLatin1String("en_amount") ? 1 : (name == QLatin1String("vc_kind") ? 5 : 0);
        };
        tree.RootNode()->BeginBuildTree = [this](TDBTreeNode* root) {
            for (const auto& [name, records] : m_groups) {
                TsnTreeNode* group = root->AddRowNode(nullptr, name);
                for (int record : records) {
                    root->AddRowNode(group, QStringLiteral("rec%1").arg(record), record);
                }
            }
        };
    }

    FixedRows source;
    TsnTreeDataSet tree;
    TTreeField* caption;
    TTreeField* code;
    TTreeField* amount;
    TTreeField* kind;

private:
    std::vector<std::pair<QString, std::vector<int>>> m_groups;
};
