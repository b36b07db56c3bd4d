-- Catalogue of the installation's tables: checked at start, refreshed (X
-- tables) and packed by the file organisation.
CREATE TABLE xdatos (
    recno INTEGER PRIMARY KEY AUTOINCREMENT,
    archivo CHAR(20) NOT NULL DEFAULT '',
    nombre CHAR(60) NOT NULL DEFAULT '',
    zapi LOGICAL NOT NULL DEFAULT 0
);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('xcontrol', 'Empresas del Sistema', 1);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('xsistema', 'Parámetros del Sistema', 1);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('ximpresora', 'Parámetros de la Impresora Fiscal', 1);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('xcolores', 'Colores del Sistema', 1);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('xivas', 'Tasas de I.V.A.', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('zestacion', 'Configuración de la Estación', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('periodo', 'Periodos Contables', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('moneda', 'Tasas de Cambio', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('cuenta', 'Plan de Cuentas', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('libro', 'Asientos Contables', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('libror', 'Renglones de los Asientos', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('xtipos', 'Tipos de Renglón', 1);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('zmodelo', 'Plan de Cuentas Modelo', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('presupuesto', 'Plan de Cuentas de Presupuesto', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('conta_presu', 'Cuentas de Presupuesto por Cuenta Contable', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('periodo_pre', 'Montos Presupuestados por Periodo', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('listin', 'Listado de Contactos', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('contador', 'Contadores del Sistema', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('usuario', 'Usuarios del Sistema', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('ventanas', 'Ventanas del Sistema', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('elrepo', 'Registro de Reportes del Sistema', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('calculadora', 'Historial de la Calculadora', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('normas', 'Normas de Integración', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('integra', 'Asientos a Integrar', 0);
INSERT INTO xdatos (archivo, nombre, zapi) VALUES ('integrar', 'Detalle de los Asientos a Integrar', 0);
