export { Providers } from './providers';
export { ErrorBoundary, type ErrorBoundaryProps } from './error-boundary';
