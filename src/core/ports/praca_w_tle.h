#pragma once
// The long piece of an operation (a package unpacked, a package packed), handed to whoever shows the wait: a
// window runs it on a thread of its own while it keeps drawing its busy indicator or progress under the wait
// cursor, so that it never looks frozen; without a runner the piece runs on the calling thread. The piece
// touches no window and asks nothing: every question of the operation comes before or after it. An exception
// thrown by the piece comes out of the runner.
#include <functional>

using PracaWTle = std::function<void(const std::function<void()>& praca)>;

inline void WykonajPrace(const PracaWTle& wTle, const std::function<void()>& praca) {
    if (wTle) wTle(praca);
    else praca();
}
