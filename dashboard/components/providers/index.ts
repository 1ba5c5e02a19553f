export { Providers, UiProviders } from './providers';
export { ErrorBoundary, type ErrorBoundaryProps } from './error-boundary';
