tarvo_bench(bench_diario diario/bench_diario.cpp LIBS ledger)
