-- Layout registry: the layout each fixed report prints with (reporte) and the
-- layout shipped for its key (origen). The program only rewrites reporte.
CREATE TABLE elrepo (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    modulo CHAR(4) NOT NULL DEFAULT '',
    detalle CHAR(60) NOT NULL DEFAULT '',
    reporte CHAR(20) NOT NULL DEFAULT '',
    origen CHAR(20) NOT NULL DEFAULT ''
);
CREATE INDEX elrepo_modulo ON elrepo (modulo);
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RA01', 'Reporte de Libro Diario (Asientos)', 'rep_libro_diario', 'rep_libro_diario');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RA02', 'Reporte de Resumen de Asientos', 'rep_asientos', 'rep_asientos');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RC01', 'Reporte de Plan de Cuentas', 'rep_cuentas', 'rep_cuentas');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RLD1', 'Reporte Libro Diario', 'rep_libro_diario', 'rep_libro_diario');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RB01', 'Reporte Balance de Comprobación', 'rep_balance', 'rep_balance');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RMA1', 'Reporte Mayor Analítico', 'rep_mayor', 'rep_mayor');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RSF1', 'Reporte Estado de Situación Financiera', 'rep_edosifi', 'rep_edosifi');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RER1', 'Reporte Estado de Resultados', 'rep_edoresu', 'rep_edoresu');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RLC1', 'Reporte Libro de Compras (Resumen)', 'rep_resu_compras', 'rep_resu_compras');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RLC2', 'Reporte Libro de Compras (Detallado)', 'rep_libro_compras', 'rep_libro_compras');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RLV1', 'Reporte Libro de Ventas (Resumen)', 'rep_resu_ventas', 'rep_resu_ventas');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RLV2', 'Reporte Libro de Ventas (Detallado)', 'rep_libro_ventas', 'rep_libro_ventas');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RET1', 'Reporte Retención I.V.A.', 'rep_retencion', 'rep_retencion');
INSERT INTO elrepo (modulo, detalle, reporte, origen) VALUES ('RRI1', 'Reporte Resumen I.V.A.', 'rep_resu_iva', 'rep_resu_iva');
