-- Windows the operator may deny to a user, by window key. Only the first 20
-- characters of a key count, so longer keys are stored cut.
CREATE TABLE ventanas (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    ventana CHAR(20) NOT NULL DEFAULT '',
    nombre CHAR(50) NOT NULL DEFAULT ''
);
INSERT INTO ventanas (ventana, nombre) VALUES ('contabilidad', 'Asientos Contables');
INSERT INTO ventanas (ventana, nombre) VALUES ('reportes', 'Reportes del Sistema');
INSERT INTO ventanas (ventana, nombre) VALUES ('opciones_gerencia', 'Opciones del Sistema');
INSERT INTO ventanas (ventana, nombre) VALUES ('empresa_crear', 'Ficha de Empresa');
INSERT INTO ventanas (ventana, nombre) VALUES ('usuario', 'Control de Usuarios');
INSERT INTO ventanas (ventana, nombre) VALUES ('usuario_ficha', 'Ficha de Usuario');
INSERT INTO ventanas (ventana, nombre) VALUES ('usuario_ventanas', 'Acceso a Ventanas');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_cuentas', 'Plan de Cuentas');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_duplicar', 'Duplicar Asiento Contable');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_imprimir', 'Reporte de Asientos');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_cierre', 'Asiento de Cierre');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_renumera', 'Renumeración Periodo');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_periodo', 'Periodo Inicial');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_compro', 'Ficha Asiento Contable');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_renglon', 'Renglón de Asiento');
INSERT INTO ventanas (ventana, nombre) VALUES ('contab_asiento', 'Edición Asiento Contable');
INSERT INTO ventanas (ventana, nombre) VALUES ('listin', 'Listado de Contactos');
INSERT INTO ventanas (ventana, nombre) VALUES ('listin_ficha', 'Ficha Proveedor');
INSERT INTO ventanas (ventana, nombre) VALUES ('misreportes', 'Mis Reportes');
INSERT INTO ventanas (ventana, nombre) VALUES ('misreportes_editor', 'Editor de Mis Reportes');
INSERT INTO ventanas (ventana, nombre) VALUES ('reportes_editor', 'Editar Reportes del Sistema');
INSERT INTO ventanas (ventana, nombre) VALUES ('reportes_editor_nomb', 'Archivo Reporte');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_cuentas', 'Reporte Plan de Cuentas');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_balance', 'Balance de Comprobación');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_mayor', 'Mayor Analítico');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_edo_si_fi', 'Estado de Situación Financiera');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_edo_resu', 'Estado de Resultados');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_libro_diario', 'Libro Diario');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_libro_compras', 'Libro de Compras');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_libro_ventas', 'Libro de Ventas');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_resu_iva', 'Resumen I.V.A.');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_retencion', 'Retenciones I.V.A.');
INSERT INTO ventanas (ventana, nombre) VALUES ('rep_generar', 'Generar Reporte');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_reporte', 'Ficha de Mis Reportes');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_grupo', 'Grupos de Mis Reportes');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_genera', 'Imprimir Mis Reportes');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_valor', 'Valores del Reporte');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_valor_edita', 'Ficha Valor del Reporte');
INSERT INTO ventanas (ventana, nombre) VALUES ('mirepo_codigo', 'Código del Reporte');
INSERT INTO ventanas (ventana, nombre) VALUES ('integra_normas', 'Normas de Integración');
INSERT INTO ventanas (ventana, nombre) VALUES ('integra_asiento', 'Asientos de Integración');
INSERT INTO ventanas (ventana, nombre) VALUES ('integra_renglon', 'Renglón de Integración');
INSERT INTO ventanas (ventana, nombre) VALUES ('integra_duplicar', 'Duplicar Asiento a Integrar');
INSERT INTO ventanas (ventana, nombre) VALUES ('integra_procesar', 'Procesar Integración');
INSERT INTO ventanas (ventana, nombre) VALUES ('para_fiscal', 'Parámetros Impresora y Sistema');
INSERT INTO ventanas (ventana, nombre) VALUES ('reconstruir', 'Reconstrucción de Archivos');
INSERT INTO ventanas (ventana, nombre) VALUES ('importar_datos', 'Importar Datos');
INSERT INTO ventanas (ventana, nombre) VALUES ('tabla_iva', 'Valores del I.V.A.');
INSERT INTO ventanas (ventana, nombre) VALUES ('tabla_moneda', 'Cambio Divisas');
INSERT INTO ventanas (ventana, nombre) VALUES ('apariencia', 'Colores y Letras del Sistema');
