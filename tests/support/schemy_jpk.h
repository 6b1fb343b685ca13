#pragma once
// Checking a JPK file against its published schema with xmllint, offline: the schemas and the catalog that maps
// their import addresses to local files lie in shared/refs/jpk beside the project (one folder per structure and
// version, such as "JPK_VAT(3)_v1-1").
#include <QString>

#include <gtest/gtest.h>

// The folder of the schemas: shared/refs/jpk beside the project's root, or beside a folder above it (a work tree
// of the project); an empty text when this machine has none.
QString FolderSchemJpk();

// What xmllint says against the file, or an empty text when the file is valid by the main schema of
// `folderSchemy`. The test that calls it skips (GTEST_SKIP) when FolderSchemJpk is empty, saying why.
QString BledySchemyJpk(const QString& plik, const QString& folderSchemy);

// Skips the calling test, with the reason, when the schemas are not on this machine.
#define POMIN_BEZ_SCHEM_JPK()                                                                      \
    do {                                                                                           \
        if (FolderSchemJpk().isEmpty()) GTEST_SKIP() << "no shared/refs/jpk beside the project"; \
    } while (0)
