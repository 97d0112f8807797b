// Cost of the number conversion every file reader calls for each attribute.
#include <benchmark/benchmark.h>

#include "text/TextRoutines.h"

static void BM_Text_To_Int_Def(benchmark::State& State)
{
  for (auto _ : State) {
    benchmark::DoNotOptimize(Text_To_Int_Def("0x0000FFFF", 0));
    benchmark::DoNotOptimize(Text_To_Int_Def("12345", 0));
  }
}
BENCHMARK(BM_Text_To_Int_Def);
