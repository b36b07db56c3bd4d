tarvo_bench(bench_cuentas cuentas/bench_cuentas.cpp LIBS ledger)
