#pragma once
// The data files the codec's tests read as they are: every file under tests/fixtures and the fuzz corpus.
#include <QByteArray>

#include <functional>
#include <string>

// Calls `porownaj(bajty, nazwa)` for each of those files, with its bytes and its path.
void KazdyPlikTestowy(const std::function<void(const QByteArray& bajty, const std::string& nazwa)>& porownaj);
