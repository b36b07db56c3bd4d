tarvo_bench(bench_cuentas cuentas/bench_cuentas.cpp ${PROJECT_SOURCE_DIR}/bench/apoyo/main_ventanas.cpp LIBS ledger)
