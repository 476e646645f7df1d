#pragma once
// The coroutine library types under their standard names. The libc++ of the browser
// build (13) has them only in <experimental/coroutine>, under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
