'use client';

import { Component, type ErrorInfo, type ReactNode } from 'react';
import { reloadPage, SnagPanel } from '@/components/errors/snag-panel';
import { buildClientErrorReport } from '@/lib/errors/reports';
import { reportClientError } from '@/lib/errors/reporter';

export interface ErrorBoundaryProps {
  /** The route the children show; a new route clears a shown failure. */
  route?: string;
  children?: ReactNode;
}

/** Shows the snag panel in place of children that failed to render, and reports the failure. */
export class ErrorBoundary extends Component<ErrorBoundaryProps, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    const report = buildClientErrorReport(error, this.props.route ?? window.location.pathname);
    const stack = [report.stack, info.componentStack].filter((part) => part).join('\n');
    reportClientError({ ...report, ...(stack ? { stack } : {}) });
  }

  componentDidUpdate(previous: ErrorBoundaryProps) {
    if (this.state.failed && previous.route !== this.props.route) this.setState({ failed: false });
  }

  render() {
    if (!this.state.failed) return this.props.children;
    return (
      <SnagPanel
        onRetry={() => this.setState({ failed: false })}
        onReload={() => {
          this.setState({ failed: false });
          reloadPage();
        }}
      />
    );
  }
}
