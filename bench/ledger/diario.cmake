tarvo_bench(bench_diario diario/bench_diario.cpp ${PROJECT_SOURCE_DIR}/bench/apoyo/main_ventanas.cpp LIBS ledger)
