// The application's version. The desktop shell is built with the same number; change both together.
export const APP_VERSION = '1.0.40';
