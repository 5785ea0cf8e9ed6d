#pragma once

// withWideVectors (work) calls work(), whose plain loops the compiler has vectorised twice: for any x86-64 CPU,
// and for those with AVX2. Both do the same arithmetic, so the choice changes only the speed.
//
// Windows gets the first form alone, as its compilers either lack the attribute or misalign the wide registers.

namespace quillmora
{

#if defined(__x86_64__) && defined(__linux__)

template <typename Work>
[[gnu::target ("avx2"), gnu::flatten]] void withAvx2 (const Work& work)
{
    work();
}

template <typename Work>
void withWideVectors (const Work& work)
{
    if (__builtin_cpu_supports ("avx2"))
        withAvx2 (work);
    else
        work();
}

#else

template <typename Work>
void withWideVectors (const Work& work)
{
    work();
}

#endif

} // namespace quillmora
