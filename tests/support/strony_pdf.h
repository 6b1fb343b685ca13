#pragma once
// What a test reads back of the PDF files the printer port writes: their text page by page (pdftotext), the
// printed lines missing from it, and the folder the files go to.
#include "support/folder_testowy.h"

#include <QString>
#include <QStringList>

// The text of a PDF file page by page, as pdftotext lays it out.
QStringList StronyPdf(const QString& pdf);
// A line as pdftotext gives it back: its words with one blank between them.
QString Slowa(const QString& t);
// The printed lines that hold text, in order, missing from the pages (each looked for after the last one
// found).
QStringList BrakujaceLinie(const QStringList& wydrukowane, const QStringList& strony);
// The folder of the PDF files a test prints: TORVAN_WYDRUKI names one to keep them for a look.
QString FolderWydrukow(const FolderTestowy& f);
